// specimen
